#pragma once

#include <concepts>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

inline namespace foundation
{

/// A text that is not JSON, or JSON that does not fit what was asked of it.
class JsonError : public std::runtime_error
{
public:
    using runtime_error::runtime_error;
};

/// A JSON value of any shape. Objects keep their members in order. Data of a fixed shape is a record (Record.h).
class Json
{
public:
    using Array = std::vector<Json>;
    using Object = std::vector<std::pair<std::string, Json>>;

    /// Deeper texts are refused, which bounds every recursion over a value.
    static constexpr size_t kMaximumDepth = 100;

    Json();
    Json(std::nullptr_t);
    Json(bool value);
    template <std::integral Integer>
    Json(Integer value) : Json(Whole{static_cast<int64_t>(value)})
    {}
    /// Keeps the float's shortest decimal form, so that 0.1f is written as 0.1.
    Json(float value);
    Json(double value);
    Json(const char* value);
    Json(std::string_view value);
    Json(std::string value);
    Json(Array value);
    Json(Object value);

    // Out of line, to keep the many files that pass a value around quick to compile.
    Json(const Json&);
    Json(Json&&) noexcept;
    Json& operator=(const Json&);
    Json& operator=(Json&&) noexcept;
    ~Json();

    /// Throws `JsonError`.
    static Json Parse(std::string_view text);
    /// On one line without blanks, or indented by the given number of spaces.
    std::string Dump(int indent = -1) const;

    bool IsNull() const;
    bool IsBool() const;
    bool IsInteger() const;
    bool IsNumber() const;
    bool IsString() const;
    bool IsArray() const;
    bool IsObject() const;

    // Each throws `JsonError` for a value of another kind. Any number is a double.
    bool AsBool() const;
    int64_t AsInteger() const;
    double AsDouble() const;
    const std::string& AsString() const;
    const Array& AsArray() const;
    Array& AsArray();
    const Object& AsObject() const;
    Object& AsObject();

    /// An object's member; nothing when it is absent or this is no object. Of a repeated name the last counts.
    const Json* Find(std::string_view name) const;
    /// The member, or null.
    const Json& operator[](std::string_view name) const;
    /// Adds or replaces a member. A null becomes an object first.
    void Set(std::string_view name, Json value);

    bool operator==(const Json&) const;

private:
    struct Whole
    {
        int64_t value;
    };
    explicit Json(Whole whole);

    template <class Kind>
    const Kind& As(const char* kindName) const;

    std::variant<std::nullptr_t, bool, int64_t, double, std::string, Array, Object> mValue;
};

}
