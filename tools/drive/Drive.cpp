// zembrolt-drive SCRIPT: plays the game in its window from a script, on a clock of its own, and fails on the first
// step that does not work out.

#include "drive/Driver.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <iostream>

// Returns 0 when the script passes, 1 when reading it or a step fails, and 2 when the date, the
// size or the data folder cannot be used; parse errors take CLI11's own codes.
int main(int argc, char** argv)
{
    std::string script, dataFolder, shotFolder, size = "1280x720", language, date;
    bool developer = false;
    CLI::App cli("Plays the game from a script of taps, drags, waits and checks. A step that fails, an error in the "
                 "log and a warning about a layout end the run.",
                 "zembrolt-drive");
    cli.add_option("SCRIPT", script, "The script; docs/interface.md describes its words")->required();
    cli.add_option("--data-dir", dataFolder, "The career to play; a new one in a folder of its own when not given")
        ->type_name("DIR");
    cli.add_option("--shots", shotFolder, "Where screenshots are saved")->type_name("DIR");
    cli.add_option("--size", size, "The window's size in pixels")->type_name("WxH")->capture_default_str();
    cli.add_option("--language", language, "The device's language, as en or de")->type_name("L");
    cli.add_option("--date", date, "The day whose evening the script starts in, as 2025-12-30; today when not given")
        ->type_name("DAY");
    cli.add_flag("--developer", developer, "Offer the developer's tools from the top bar");
    try
    {
        cli.parse(argc, argv);
    }
    catch (const CLI::ParseError& error)
    {
        // Requests for help arrive here too, as CLI::Success is a ParseError, and exit then prints
        // the text and gives 0.
        return cli.exit(error);
    }

    drive::Driver::Options options{.shotFolder = shotFolder,
                                   .scriptFolder = std::filesystem::path(script).parent_path()};
    if (!date.empty())
    {
        int year = 0;
        unsigned month = 0, day = 0;
        char rest = 0;
        // The last %c catches anything after the day: 2025-12-30x converts four fields, not three,
        // and is refused. ok() then turns away days that no month has, such as 2025-02-30.
        if (std::sscanf(date.c_str(), "%d-%u-%u%c", &year, &month, &day, &rest) != 3 ||
            !std::chrono::year_month_day(std::chrono::year(year), std::chrono::month(month), std::chrono::day(day))
                 .ok())
        {
            std::cerr << "zembrolt-drive: give --date as YYYY-MM-DD\n";
            return 2;
        }
        options.day =
            std::chrono::year_month_day(std::chrono::year(year), std::chrono::month(month), std::chrono::day(day));
    }
    int width = 0, height = 0;
    char separator = 0, rest = 0;
    // 1280x720 converts three fields with an x between; half the canvas is the least size.
    if (std::sscanf(size.c_str(), "%d%c%d%c", &width, &separator, &height, &rest) != 3 || separator != 'x' ||
        width < scene::Window::kCanvasWidth / 2 || height < scene::Window::kCanvasHeight / 2)
    {
        std::cerr << "zembrolt-drive: give --size as WxH, at least 640x360\n";
        return 2;
    }
    options.launch.width = width;
    options.launch.height = height;
    // The environment comes first, so that --language and --developer override it.
    options.launch.settings = Settings::FromEnvironment();
    if (!language.empty())
        options.launch.settings.Set("LOCALE", language);
    if (developer)
        options.launch.settings.Set("DEVELOPER", "1");

    // Filled only when the folder is made here, so that a career given with --data-dir is not
    // deleted at the end.
    std::optional<std::filesystem::path> temporary;
    if (dataFolder.empty())
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "zembrolt-drive-XXXXXX").string();
        // mkdtemp writes the name it chose over the six X's in pattern itself.
        if (!mkdtemp(pattern.data()))
        {
            std::cerr << "zembrolt-drive: could not make a data folder\n";
            return 2;
        }
        temporary = dataFolder = pattern;
    }
    options.launch.dataFolder = dataFolder;

    int result = 0;
    try
    {
        // The whole script is read before the game is built, so one that cannot be read fails
        // without a window.
        const std::vector<drive::Step> steps = drive::ReadScript(script);
        // The driver is a temporary, gone at the end of this statement, so the game has closed
        // before its folder is removed.
        drive::Driver(std::move(options)).Run(steps);
        std::cout << fmt::format("{}: {} steps passed\n", script, steps.size());
    }
    catch (const std::exception& failure)
    {
        std::cerr << fmt::format("{}: {}\n", script, failure.what());
        result = 1;
    }
    if (temporary)
        std::filesystem::remove_all(*temporary);
    return result;
}
