/*
 * Turns the command line into checked options and a start time. Defaults are filled in first and
 * the parser overwrites them, then the helpers convert the texts that need more than the parser's
 * own checks. A value that a helper refuses ends in an exception whose message names the option.
 * The directories are checked last, once all options are known.
 */
#include "host/CommandLine.h"

#include "host/os/PosixFileSystem.h"
#include "host/os/RealClock.h"
#include "host/sdl/Sdl.h"
#include "runtime/core/Words.h"
#include "runtime/io/Json.h"
#include "runtime/io/Request.h"
#include "runtime/time/LocalTime.h"

#include <CLI/CLI.hpp>

#include <filesystem>
#include <iostream>

namespace plumwick {
namespace {

namespace fs = std::filesystem;
using SdlText = SdlPointer<char, SDL_free>;

// The upper limit for each side given with `--size`.
constexpr int LARGEST_SIDE = 8192;

// The options that need more work than the parser does.
struct Texts {
    std::string size = "675x900";
    std::string os = "android";
    std::string services = "desktop";
    std::string renderer = "auto";
    std::string configFile;
    std::string now;
    std::vector<std::string> parameters;
};

void describe(CLI::App& parser, Options& options, Texts& texts, CommandLine::Program program)
{
    parser.add_option("--data", options.dataDirectory, "The packed files");
    parser.add_option("--documents", options.documentsDirectory, "Where progress is saved");
    parser.add_option("--size", texts.size, "Screen size in pixels, as WxH");
    parser.add_option("--lang", options.language, "The device's language");
    parser.add_option("--os", texts.os, "The device's kind")->check(CLI::IsMember({"android", "ios"}));
    parser.add_option("--services", texts.services, "The outside services")
        ->check(CLI::IsMember({"desktop", "sandbox"}));
    parser.add_option("--renderer", texts.renderer, "How to draw")
        ->check(CLI::IsMember({"auto", "opengl", "software"}));
    parser.add_option("--config", texts.configFile, "JSON file of hosts, ids and tokens");
    // Each `--param` takes exactly one value. Without this, an option bound to a vector would also
    // swallow the words that follow it.
    parser.add_option("--param", texts.parameters, "A launch parameter, as KEY=VALUE")
        ->allow_extra_args(false);
    parser.add_flag("--dev", options.developmentContext, "The development context");
    // Only the driver knows these two, so the game refuses them as unknown options.
    if (program == CommandLine::Program::DRIVER) {
        parser.add_option("--seed", options.seed, "The random seed");
        parser.add_option("--now", texts.now, "Local time at the start, as \"2026-01-15 10:00:00\"");
    }
}

PixelSize readSize(const std::string& text)
{
    const std::size_t cross = text.find('x');
    // Anything unreadable becomes 0 and is then refused with the sizes below 1. For "675x900" the
    // cross is at 3, which gives 675 and 900, while "675" has no cross and so gets a height of 0.
    const int width = parseWhole(text.substr(0, cross)).value_or(0);
    const int height = cross == std::string::npos ? 0 : parseWhole(text.substr(cross + 1)).value_or(0);
    if (width < 1 || height < 1 || width > LARGEST_SIDE || height > LARGEST_SIDE) {
        throw std::runtime_error("--size: \"" + text + "\" is not a size such as 675x900");
    }
    return {width, height};
}

TextMap readParameters(const std::vector<std::string>& pairs)
{
    TextMap parameters;
    for (const std::string& pair : pairs) {
        // Only the first equals sign separates: "a=b=c" sets "a" to "b=c", and "a=" sets it to an
        // empty text. A repeated key keeps its last value.
        const std::size_t equals = pair.find('=');
        if (equals == 0 || equals == std::string::npos) {
            throw std::runtime_error("--param: \"" + pair + "\" is not KEY=VALUE");
        }
        parameters[pair.substr(0, equals)] = pair.substr(equals + 1);
    }
    return parameters;
}

// Accepts only a flat object of texts. One wrong entry refuses the whole file, so a configuration
// is never half applied.
TextMap readConfiguration(const std::string& path)
{
    const auto text = PosixFileSystem().read(path);
    if (!text) {
        throw std::runtime_error("--config: there is no file " + path);
    }
    const auto json = parseJson(*text);
    if (!json || !json->is_object()) {
        throw std::runtime_error("--config: " + path + " does not hold a JSON object");
    }
    TextMap configuration;
    for (const auto& [key, value] : json->items()) {
        if (!value.is_string()) {
            throw std::runtime_error("--config: \"" + key + "\" is not a text");
        }
        const auto setting = value.get<std::string>();
        // An empty host is let through. Any other must be a web address, so that a mistake shows
        // at the start and not at the first request.
        if (key.ends_with("Host") && !setting.empty() && !isWebAddress(setting)) {
            throw std::runtime_error("--config: \"" + key + "\" does not start with http:// or https://");
        }
        configuration[key] = setting;
    }
    return configuration;
}

std::int64_t readTime(const std::string& text)
{
    const auto time = LocalTime::parse(text);
    if (!time) {
        throw std::runtime_error("--now: \"" + text + "\" is not a time such as 2026-01-15 10:00:00");
    }
    // From seconds to milliseconds.
    return time->toSeconds() * 1000;
}

std::string systemLanguage()
{
    const SdlPointer<SDL_Locale, SDL_free> locales(SDL_GetPreferredLocales());
    // SDL ends the list with an entry whose language is null, so an empty list is caught by the
    // second test and falls back to English.
    return locales && locales->language != nullptr ? locales->language : "en";
}

std::string userDataDirectory()
{
    // SDL hands the text over to the caller, so `SdlText` frees it once the path has been copied.
    const SdlText path(SDL_GetPrefPath(nullptr, "plumwick"));
    if (!path) {
        throwSdlError("there is no place for saved games, so name one with --documents");
    }
    return path.get();
}

void checkDirectories(Options& options)
{
    // Passed so that a path that cannot be examined counts as false here instead of throwing the
    // library's own exception.
    std::error_code ignored;
    if (!fs::is_directory(fs::path(options.dataDirectory) / "resource" / "master", ignored)) {
        throw std::runtime_error("--data: " + options.dataDirectory +
                                 " does not hold the game's packed files");
    }
    // SDL is asked for a directory only when none was named, so `--documents` also works where SDL
    // has no place to offer.
    if (options.documentsDirectory.empty()) {
        options.documentsDirectory = userDataDirectory();
    }
    // A path that does not exist yet is accepted. Only one that is something other than a
    // directory is refused.
    if (fs::exists(options.documentsDirectory, ignored) &&
        !fs::is_directory(options.documentsDirectory, ignored)) {
        throw std::runtime_error("--documents: " + options.documentsDirectory + " is not a directory");
    }
}

} // namespace

std::string defaultDataDirectory()
{
    const SdlText base(SDL_GetBasePath());
    // The data lies beside the program's directory: a base of "/opt/plumwick/bin/" gives
    // "/opt/plumwick/data". Without a base, the working directory takes its place.
    return (fs::path(base ? base.get() : "./") / ".." / "data").lexically_normal();
}

// Returns nothing when help was asked for and printed. The parser's other exceptions and those of
// the helpers pass on to the caller.
std::optional<CommandLine> CommandLine::parse(int argc, const char* const* argv, Program program)
{
    CommandLine line;
    Options& options = line.options;
    line.now = RealClock().now();
    options.dataDirectory = defaultDataDirectory();
    options.language = systemLanguage();
    // The game's seed differs with the time of its start. The driver's is fixed at 1, so that its
    // runs can be repeated unless `--seed` says otherwise.
    options.seed = program == Program::GAME ? static_cast<std::uint64_t>(line.now) : 1;

    Texts texts;
    CLI::App parser(program == Program::GAME ? "Plumwick"
                                             : "Plumwick without a window, driven from standard input");
    // Must precede `describe`, since an option takes over these defaults when it is added. Of a
    // repeated option the last counts: `--lang fr --lang en` gives "en".
    parser.option_defaults()->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    describe(parser, options, texts, program);
    // Must follow `describe`, because the option has to exist. Launch parameters add up instead of
    // replacing each other.
    parser.get_option("--param")->multi_option_policy(CLI::MultiOptionPolicy::TakeAll);
    try {
        parser.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        std::cout << parser.help();
        return std::nullopt;
    }

    options.screenSize = readSize(texts.size);
    options.os = texts.os == "ios" ? Options::Os::IOS : Options::Os::ANDROID;
    options.services =
        texts.services == "sandbox" ? Options::ServiceSet::SANDBOX : Options::ServiceSet::DESKTOP;
    const std::map<std::string, Options::Renderer> renderers{{"auto", Options::Renderer::AUTOMATIC},
                                                             {"opengl", Options::Renderer::OPENGL},
                                                             {"software", Options::Renderer::SOFTWARE}};
    // Cannot miss, because the parser lets only these three names through.
    options.renderer = renderers.at(texts.renderer);
    options.launchParameters = readParameters(texts.parameters);
    // Asks whether the option was given, not whether its text is empty, so an empty path is not
    // silently skipped.
    if (parser.count("--config") > 0) {
        options.configuration = readConfiguration(texts.configFile);
    }
    if (!texts.now.empty()) {
        line.now = readTime(texts.now);
    }
    checkDirectories(options);
    return line;
}

} // namespace plumwick
