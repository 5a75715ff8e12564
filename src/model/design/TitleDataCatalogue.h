#pragma once

#include "model/design/DataVersion.h"
#include "model/design/TitleData.h"

#include <optional>
#include <string>
#include <vector>

/// The key, the built-in values and the JSON form of every block, for the client and the backend alike.
namespace model::TitleDataCatalogue
{

/// The block's name, followed by the data version unless all versions of the game share the block.
std::string GetDataKey(TitleBlock block, std::string_view dataVersion = DataVersion());
std::vector<std::string> GetAllTitleDataKeys();
std::optional<TitleBlock> BlockOfKey(std::string_view key);

const std::shared_ptr<const TitleData>& BuiltIn(TitleBlock block);

/// Null for the JSON null. Throws `JsonError`.
std::shared_ptr<const TitleData> Read(TitleBlock block, std::string_view json);
/// `data` must be of the block's class.
std::string Write(TitleBlock block, const TitleData& data);

}
