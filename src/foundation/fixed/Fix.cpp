/*
 * Prints a `Fix` and throws the errors that its inline operators report.
 */
#include "foundation/fixed/Fix.h"

#include <fmt/core.h>
#include <ostream>

inline namespace foundation
{

std::string Fix::ToString() const
{
    // A double keeps 53 significant bits, so longer raw values print rounded.
    return fmt::format("{}", static_cast<double>(*this));
}

void Fix::ThrowOverflow()
{
    throw std::overflow_error("Arithmetic operation resulted in an overflow.");
}

void Fix::ThrowDivisionByZero()
{
    throw std::domain_error("Attempted to divide by zero.");
}

std::ostream& operator<<(std::ostream& stream, Fix value)
{
    return stream << value.ToString();
}

}
