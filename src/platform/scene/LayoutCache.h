#pragma once

#include <filesystem>

namespace scene
{

/// The folder, below `root`, that keeps the compiled layouts of the program at `program`, made if missing. A compiled
/// layout holds the places of the program's own element types, which change with the program while the layout's file
/// may not, so each build of a program keeps its own: the folder is named by the program's path and by its size and
/// time, and the folders of that program's earlier builds are removed.
std::filesystem::path LayoutCacheFolder(const std::filesystem::path& root, const std::filesystem::path& program);

}
