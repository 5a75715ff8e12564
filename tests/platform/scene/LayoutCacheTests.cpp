/*
 * Checks how LayoutCacheFolder picks a folder for a program's compiled layouts, using small text
 * files in place of programs. The same file must lead to the same folder, and a rebuilt one to a
 * new folder while its old one is removed.
 */
#include "platform/scene/LayoutCache.h"

#include <gtest/gtest.h>

#include <fstream>

#include <unistd.h>

namespace
{

namespace fs = std::filesystem;

TEST(LayoutCache, EachBuildOfAProgramKeepsItsOwnCompiledLayoutsAndOnlyTheLatest)
{
    // The process id keeps test runs that overlap out of each other's folders.
    const fs::path root = fs::temp_directory_path() / ("layout-cache-" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::create_directories(root / "bin");
    const auto build = [&](const std::string& name, const std::string& contents) {
        // The unnamed stream closes at the end of this statement, so the file is complete before
        // its path is used.
        std::ofstream(root / "bin" / name) << contents;
        return root / "bin" / name;
    };
    const fs::path game = build("game", "first build");
    const fs::path other = build("other", "another program");
    const fs::path cache = root / "cache";

    const fs::path first = scene::LayoutCacheFolder(cache, game);
    const fs::path ofOther = scene::LayoutCacheFolder(cache, other);
    EXPECT_TRUE(fs::is_directory(first));
    std::ofstream(first / "Screen.qmlc") << "compiled";
    EXPECT_EQ(scene::LayoutCacheFolder(cache, game), first) << "the same build finds its compiled layouts again";
    EXPECT_TRUE(fs::exists(first / "Screen.qmlc"));

    // Writing over the same path stands for a rebuild; the contents grow from 11 characters to 33.
    build("game", "the second build, of another size");
    const fs::path second = scene::LayoutCacheFolder(cache, game);
    EXPECT_NE(second, first);
    EXPECT_TRUE(fs::is_directory(second));
    EXPECT_FALSE(fs::exists(first)) << "an earlier build's compiled layouts are let go";
    EXPECT_TRUE(fs::is_directory(ofOther)) << "another program's are kept";
    EXPECT_NE(ofOther, second);
    fs::remove_all(root);
}

}
