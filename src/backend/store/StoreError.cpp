/*
 * Puts each kind of career file failure into a sentence for the player, which becomes the
 * exception's what(), while the kind and the path stay on the exception for code that must tell
 * failures apart.
 */
#include "backend/store/StoreError.h"

#include <fmt/format.h>

namespace backend
{
namespace
{

std::string Explain(StoreError::Kind kind, const std::string& file)
{
    switch (kind)
    {
        using enum StoreError::Kind;
    case Damaged:
        return fmt::format("The career file {} is damaged or missing, and nothing has been changed. Your progress is "
                           "kept in the file and its backups alone. Restore a backup from the folder \"backups\" "
                           "beside it.",
                           file);
    case Newer:
        return fmt::format("The career file {} was saved by a newer version of the game. Update the game.", file);
    case DiskFull:
        return fmt::format("The career file {} cannot be saved, because the disk is full. Free some space.", file);
    case InUse:
        return fmt::format("Another copy of the game is using the career file {}. Close that copy first.", file);
    case Inaccessible:
        // Falls to the sentence after the switch, which also answers a value outside the
        // enumeration, so every path gives text.
        break;
    }
    return fmt::format("The game cannot read or write {}. Check its permissions.", file);
}

}

// The detail follows in brackets: "x" with DiskFull ends the text in "Free some space. (x)", and
// an empty detail adds nothing.
StoreError::StoreError(Kind errorKind, const std::filesystem::path& faulty, const std::string& detail)
    : runtime_error(Explain(errorKind, faulty.string()) + (detail.empty() ? "" : " (" + detail + ")")), kind(errorKind),
      file(faulty)
{}

}
