/*
 * Turns the designers' short reward texts into `RewardItemData`, and a reward back into words for
 * the player. `RewardText` cuts a text at a separator, and the type named by the first piece
 * decides how many pieces are wanted and what they mean. A wrong shape is logged and gives
 * nothing, while a missing piece or a bad number is logged and thrown.
 */
#include "model/cards/RewardItemData.h"

#include "foundation/text/Formatting.h"
#include "foundation/text/Parsing.h"
#include "foundation/text/Words.h"
#include "foundation/util/Debug.h"
#include "model/cards/PackDatabase.h"
#include "model/databases/Databases.h"
#include "model/text/Icons.h"

namespace model
{
namespace
{

constexpr std::string_view kUnsellableMark = "-Unsellable";

/// A reward's text, cut into its pieces. The first names the type.
class RewardText
{
public:
    // Both the text and its pieces are views, so the caller's text must outlive this object.
    RewardText(std::string_view trimmed, char separator) : mText(trimmed), mPieces(Split(trimmed, separator)) {}

    size_t size() const { return mPieces.size(); }
    RewardItemType type() const { return GameUtility::GetEnumFromValue<RewardItemType>(mPieces.front()); }

    std::string Piece(size_t index) const
    {
        // Lets a caller ask for a piece without first counting them: a short text throws instead
        // of reading past the end.
        if (index >= size())
            Fail();
        return std::string(mPieces[index]);
    }

    int Amount(std::string_view digits) const
    {
        const auto amount = TryParseInt(digits);
        if (!amount)
            Fail();
        return *amount;
    }

    // Returns `nullopt` so that a parser can log and give up in one statement.
    std::nullopt_t Reject() const
    {
        Debug::LogError(Complaint());
        return std::nullopt;
    }

private:
    std::string Complaint() const { return "[RewardItemData] incorrect format found: " + std::string(mText); }

    [[noreturn]] void Fail() const
    {
        Reject();
        throw std::invalid_argument(Complaint());
    }

    std::string_view mText;
    std::vector<std::string_view> mPieces;
};

std::string CurrencyText(int amount, Currency currency,
                         GameUtility::CurrencyMode mode = GameUtility::CurrencyMode::Full)
{
    return GameUtility::GetAutoScaledCurrencyString(amount, mode, currency, true, true);
}

}

std::optional<RewardItemData> RewardItemData::Parse(std::string_view text)
{
    // Checked before the split, because a blank text is an ordinary absence of a reward and should
    // not be logged.
    if (Trim(text).empty())
        return std::nullopt;

    const RewardText pieces(Trim(text), '_');
    RewardItemData reward{.itemType = pieces.type()};
    switch (reward.itemType)
    {
        using enum RewardItemType;
    case SC:
    case HC:
    case Energy:
    case Fitness:
    case XP:
    case SeasonalCurrency:
    case EventStoreToken:
        // The amount stays 0 for any other number of pieces, so "SC" alone reads as a reward of
        // nothing.
        if (pieces.size() == 2)
            reward.amount = pieces.Amount(pieces.Piece(1));
        return reward;

    case Emblem:
    case Kit:
    case Cosmetic:
        if (pieces.size() > 2)
            return pieces.Reject();
        // A bare "Kit" is accepted and leaves the id empty.
        if (pieces.size() == 2)
            reward.itemID = pieces.Piece(1);
        return reward;

    case Player:
        if (pieces.size() == 3)
        {
            reward.itemID = pieces.Piece(1);
            // The mark hangs on the amount, not on a piece of its own. For
            // "Player_85_1-Unsellable" the last piece is "1-Unsellable": the mark sets the flag
            // and is then removed, or "1" could not be read as a number.
            reward.unsellable = pieces.Piece(2).find(kUnsellableMark) != std::string::npos;
            reward.amount = pieces.Amount(ReplaceAll(pieces.Piece(2), kUnsellableMark, ""));
        }
        return reward;

    default:
        // Packs come this way. "Pack_gold_2" has three pieces; a key with an underscore would make
        // four and be rejected, which is why `ParseTradeChallengePackOnly` exists.
        if (pieces.size() != 3)
            return pieces.Reject();
        reward.itemID = pieces.Piece(1);
        reward.amount = pieces.Amount(pieces.Piece(2));
        return reward;
    }
}

std::optional<RewardItemData> RewardItemData::ParseTradeChallengePackOnly(std::string_view text)
{
    if (Trim(text).empty())
        return std::nullopt;

    // Cutting at hyphens keeps "gold_Unsellable" in one piece, so here the word stays part of the
    // pack's key and does not set `unsellable`.
    const RewardText pieces(Trim(text), '-');
    // The type is tested before any other piece is read, so a text of another type gives nothing
    // and does not throw for lacking pieces.
    if (pieces.type() != RewardItemType::Pack)
        return std::nullopt;
    return RewardItemData{RewardItemType::Pack, pieces.Piece(1), pieces.Amount(pieces.Piece(2))};
}

std::string RewardItemData::GetRewardText() const
{
    switch (itemType)
    {
    case RewardItemType::SC:
        return CurrencyText(amount, Currency::Money);
    case RewardItemType::HC:
        return CurrencyText(amount, Currency::Influence, GameUtility::CurrencyMode::Millions);
    case RewardItemType::Energy:
        return CurrencyText(amount, Currency::Energy);
    case RewardItemType::Fitness:
        return CurrencyText(amount, Currency::TeaBreak);
    case RewardItemType::SeasonalCurrency:
        return CurrencyText(amount, Currency::SeasonalCurrency);
    case RewardItemType::EventStoreToken:
        return CurrencyText(amount, Currency::EventStoreToken);
    case RewardItemType::XP:
        return GameUtility::GetXPChangeText(amount);
    case RewardItemType::Emblem:
        return "Emblem +1";
    case RewardItemType::Kit:
        return "Kit +1";
    case RewardItemType::Cosmetic:
        return "Showpiece +1";
    case RewardItemType::Player:
        // For a player the id piece is shown as the rating: "Player_85_1" reads "Temp 85 rated
        // player".
        return "Temp " + itemID + " rated player";
    case RewardItemType::Pack:
        // A key that is not in the pack database gives an empty text.
        if (const PackDatabaseEntry* pack = Databases::instance().packDatabase().GetPack(itemID))
            return GameUtility::GetPackIconRewardString(pack->packType, amount, true);
        return {};
    default:
        return EnumName(itemType);
    }
}

std::string RewardItemData::ToString() const
{
    return fmt::format("[{}, {}, {}]", EnumName(itemType), itemID, amount);
}

}
