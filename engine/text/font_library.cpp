/*
 * Reads a JSON font configuration, checks it, finds the font files on disk, and later opens fonts
 * on demand. Parse does the checks and file lookups up front, so in a library it returns, each
 * face name in a chain has a resolved entry, and later lookups rely on that without testing. Chain
 * keeps opened faces in files_ by path and index and hands out views from open_ by face name and
 * weight. Those views borrow the shared fonts, so each Chain call can change what earlier results
 * point to.
 */
#include "engine/text/font_library.h"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>

#include "engine/core/log.h"
#include "engine/text/open_font.h"

namespace engine {

namespace {

using nlohmann::json;

// Every font file under the folders by file name; the first in sorted path order wins, so the
// choice does not depend on the order the file system lists them.
std::map<std::string, std::string, std::less<>> ScanFonts(const std::vector<std::string>& roots) {
  std::vector<std::filesystem::path> found;
  for (const std::string& root : roots) {
    std::error_code error;
    // A folder that cannot be opened sets error and yields the end iterator, so that root adds
    // nothing and the remaining roots are still scanned.
    std::filesystem::recursive_directory_iterator it(
        root, std::filesystem::directory_options::skip_permission_denied, error);
    for (; !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
      if (it->is_regular_file(error)) found.push_back(it->path());
    }
  }
  std::sort(found.begin(), found.end());
  std::map<std::string, std::string, std::less<>> byName;
  // emplace leaves an existing key alone, so of a/x.ttf and b/x.ttf the sorted order keeps the
  // first.
  for (const auto& path : found)
    byName.emplace(path.filename().string(), path.string());
  return byName;
}

// The index of the face in a font file (collections hold several) whose family is `family`;
// -1 when none is.
long FindFamily(const std::string& path, const std::string& family) {
  // The face count can be read just from an open font, so face 0 is opened for that and closed
  // again. The size passed has no effect on names or counts.
  TTF_Font* first = TTF_OpenFontIndex(path.c_str(), 12, 0);
  if (first == nullptr) return -1;
  const long faces = TTF_FontFaces(first);
  TTF_CloseFont(first);
  for (long index = 0; index < faces; ++index) {
    TTF_Font* font = TTF_OpenFontIndex(path.c_str(), 12, index);
    if (font == nullptr) continue;
    const char* name = TTF_FontFaceFamilyName(font);
    // The name is owned by the font, so it is compared before the font is closed.
    const bool match = name != nullptr && family == name;
    TTF_CloseFont(font);
    if (match) return index;
  }
  return -1;
}

std::string JoinPaths(const std::vector<std::string>& paths) {
  return fmt::format("{}", fmt::join(paths, ", "));
}

}  // namespace

FontLibrary::FontLibrary() {
  TTF_Init();
}

// Fonts must be closed while SDL_ttf is still running. Members are destroyed after this body, so
// without the explicit clear the faces in files_ would be closed after TTF_Quit. The views go
// first because they borrow those fonts.
FontLibrary::~FontLibrary() {
  open_.clear();
  files_.clear();
  TTF_Quit();
}

std::unique_ptr<FontLibrary> FontLibrary::Load(const std::string& configPath, std::string& error,
                                               const std::vector<std::string>* searchPaths) {
  std::ifstream file(configPath, std::ios::binary);
  if (!file) {
    error = fmt::format("{}: cannot be read", configPath);
    return nullptr;
  }
  std::ostringstream text;
  text << file.rdbuf();
  return Parse(text.str(), configPath, error, searchPaths);
}

std::unique_ptr<FontLibrary> FontLibrary::Parse(std::string_view text, std::string_view fileName,
                                                std::string& error,
                                                const std::vector<std::string>* searchPaths) {
  // Sets the error and returns null, so a failed check can leave Parse in one statement.
  const auto fail = [&](std::string_view path, std::string_view rule) {
    error = fmt::format("{}: {}: {}", fileName, path, rule);
    return nullptr;
  };
  // Malformed text gives a discarded value instead of an exception, and so shares the message for
  // a root that is no object.
  const json root = json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (root.is_discarded() || !root.is_object()) return fail("/", "must be a JSON object");

  std::vector<std::string> roots;
  // Folders given by the caller replace the configured ones entirely; the configuration's own
  // entry is then not even checked.
  if (searchPaths != nullptr) {
    roots = *searchPaths;
  } else {
    const auto paths = root.find("searchPaths");
    if (paths == root.end() || !paths->is_array() || paths->empty()) {
      return fail("/searchPaths", "must be a non-empty array of folders");
    }
    for (const json& path : *paths) {
      if (!path.is_string()) return fail("/searchPaths", "must hold strings");
      roots.push_back(path.get<std::string>());
    }
  }

  struct FaceSpec {
    std::string file;
    std::string family;
  };
  struct FaceSpecs {
    FaceSpec regular;
    std::optional<FaceSpec> bold;
  };
  // Faces are just collected here. Files are looked up further down for the faces a locale uses,
  // so an unused face may name a file that is absent.
  std::map<std::string, FaceSpecs, std::less<>> specs;
  const auto faces = root.find("faces");
  if (faces == root.end() || !faces->is_object()) return fail("/faces", "must be an object");
  for (const auto& [name, face] : faces->items()) {
    FaceSpecs spec;
    for (const char* weight : {"regular", "bold"}) {
      const std::string path = fmt::format("/faces/{}/{}", name, weight);
      const auto entry = face.is_object() ? face.find(weight) : face.end();
      // A face must have "regular" but may omit "bold". A face that is no object fails in the
      // first pass, under the path of its regular weight.
      if (!face.is_object() || entry == face.end()) {
        if (std::string_view(weight) == "bold" && face.is_object()) continue;
        return fail(path, "must be an object with a \"file\"");
      }
      // find on a JSON value that is no object returns end(), so an entry written as a plain
      // string gets the error below rather than an exception.
      const auto file = entry->find("file");
      if (!entry->is_object() || file == entry->end() || !file->is_string()) {
        return fail(path + "/file", "must be a font file name");
      }
      FaceSpec one{file->get<std::string>(), {}};
      if (const auto family = entry->find("family"); family != entry->end()) {
        if (!family->is_string()) return fail(path + "/family", "must be a string");
        one.family = family->get<std::string>();
      }
      if (std::string_view(weight) == "regular")
        spec.regular = one;
      else
        spec.bold = one;
    }
    specs.emplace(name, std::move(spec));
  }

  // The constructor is private, which rules out make_unique. From here on, an early return
  // destroys the library and closes down its use of SDL_ttf.
  std::unique_ptr<FontLibrary> library(new FontLibrary());
  const auto locales = root.find("locales");
  if (locales == root.end() || !locales->is_object() || locales->empty()) {
    return fail("/locales", "must be an object of face lists by locale code");
  }
  for (const auto& [locale, chain] : locales->items()) {
    const std::string path = "/locales/" + locale;
    if (!chain.is_array() || chain.empty()) return fail(path, "must be a non-empty face list");
    std::vector<std::string> names;
    for (const json& face : chain) {
      // The string test comes first because get<std::string> throws on other types. dump prints
      // the offending value as JSON, whatever its type.
      if (!face.is_string() || !specs.contains(face.get<std::string>())) {
        return fail(path, fmt::format("{} is not a face of /faces", face.dump()));
      }
      names.push_back(face.get<std::string>());
    }
    library->chains_.emplace(locale, std::move(names));
  }
  const auto defaultLocale = root.find("defaultLocale");
  // FaceNames falls back to this locale without checking the lookup, so it has to be a key of
  // chains_.
  if (defaultLocale == root.end() || !defaultLocale->is_string() ||
      !library->chains_.contains(defaultLocale->get<std::string>())) {
    return fail("/defaultLocale", "must be one of the locales of /locales");
  }
  library->defaultLocale_ = defaultLocale->get<std::string>();

  // Resolve every face a locale uses; the first one missing is named with its locale, since
  // that is the language that would show empty boxes.
  const auto files = ScanFonts(roots);
  const auto resolve = [&](const std::string& locale, const std::string& faceName,
                           const FaceSpec& spec, FaceFile& out) {
    const auto found = files.find(spec.file);
    if (found == files.end()) {
      error = fmt::format("fonts for locale \"{}\": face \"{}\" needs \"{}\", not found under {}",
                          locale, faceName, spec.file, JoinPaths(roots));
      return false;
    }
    out.path = found->second;
    // Without a family the file's first face is taken. Otherwise FindFamily opens the file to
    // search it, and its -1 cannot be confused with a face, since indexes start at 0.
    out.index = spec.family.empty() ? 0 : FindFamily(out.path, spec.family);
    if (out.index < 0) {
      error = fmt::format("fonts for locale \"{}\": face \"{}\": {} has no family \"{}\"", locale,
                          faceName, out.path, spec.family);
      return false;
    }
    return true;
  };
  for (const auto& [locale, chain] : library->chains_) {
    for (const std::string& faceName : chain) {
      // A face used by several locales is resolved once, so an error names the first of them in
      // map order.
      if (library->faces_.contains(faceName)) continue;
      const FaceSpecs& spec = specs.find(faceName)->second;
      Face face;
      if (!resolve(locale, faceName, spec.regular, face.regular)) return nullptr;
      // Without a bold file, bold is drawn by emboldening the regular face.
      face.bold = face.regular;
      // A negative index marks a bold to be synthesised: 0 becomes -1 and 2 becomes -3. Chain
      // undoes it with the same formula, -1 - (-3) = 2. Plain negation could not mark index 0.
      face.bold.index = -1 - face.regular.index;
      // A bold file of its own overwrites both path and index, which removes the mark.
      if (spec.bold && !resolve(locale, faceName, *spec.bold, face.bold)) return nullptr;
      library->faces_.emplace(faceName, std::move(face));
    }
  }
  return library;
}

const std::vector<std::string>& FontLibrary::FaceNames(std::string_view locale) const {
  const auto chain = chains_.find(locale);
  return chain != chains_.end() ? chain->second : chains_.find(defaultLocale_)->second;
}

const std::string& FontLibrary::FacePath(std::string_view face, bool bold) const {
  // The face must be one that some locale's chain names, as the lookup is dereferenced unchecked.
  // For a synthesised bold the path is the regular file's.
  const Face& found = faces_.find(face)->second;
  return bold ? found.bold.path : found.regular.path;
}

std::vector<detail::OpenFont*> FontLibrary::Chain(std::string_view locale, bool bold, int size) {
  if (!chains_.contains(locale) && std::find(reportedLocales_.begin(), reportedLocales_.end(),
                                             locale) == reportedLocales_.end()) {
    reportedLocales_.emplace_back(locale);
    Log::Error("no fonts are configured for locale \"{}\"; using those of \"{}\"", locale,
               defaultLocale_);
  }
  std::vector<detail::OpenFont*> chain;
  for (const std::string& faceName : FaceNames(locale)) {
    const Face& face = faces_.find(faceName)->second;
    const FaceFile& file = bold ? face.bold : face.regular;
    // Without a bold file of its own, bold is the regular face emboldened.
    const bool synthetic = file.index < 0;
    const long index = synthetic ? -1 - file.index : file.index;
    // Keyed by file and real index, so a synthesised bold and its regular weight share one open
    // face, as do two face names that point at the same face.
    auto opened = files_.find({file.path, index});
    if (opened == files_.end()) {
      auto open = std::make_unique<detail::OpenFace>();
      open->font = TTF_OpenFontIndex(file.path.c_str(), size, index);
      if (open->font == nullptr) {
        Log::Error("font {} could not be opened: {}", file.path, TTF_GetError());
        // A face that fails to open is left out and tried again on the next call, so the result
        // can be shorter than the locale's list, or empty.
        continue;
      }
      open->size = size;
      opened = files_.emplace(std::make_pair(file.path, index), std::move(open)).first;
    }
    detail::OpenFace& shared = *opened->second;
    // Each change drops the face's glyph cache; labels keep their rendered text, so sizes
    // change when texts are laid out, not per frame.
    if (shared.size != size && TTF_SetFontSize(shared.font, size) == 0) shared.size = size;
    const int style = synthetic ? TTF_STYLE_BOLD : TTF_STYLE_NORMAL;
    if (shared.style != style) {
      TTF_SetFontStyle(shared.font, style);
      shared.style = style;
    }
    auto view = open_.find(std::make_pair(faceName, bold));
    if (view == open_.end()) {
      // Held by pointer so that its address stays the same for the library's life, while its
      // contents are refreshed on each call.
      auto made = std::make_unique<detail::OpenFont>();
      made->face = faceName;
      view = open_.emplace(std::make_pair(faceName, bold), std::move(made)).first;
    }
    detail::OpenFont& font = *view->second;
    font.font = shared.font;
    // Read after the size and style are set, since the shared face may have been left at another
    // size.
    font.ascent = TTF_FontAscent(shared.font);
    font.lineSkip = TTF_FontLineSkip(shared.font);
    chain.push_back(&font);
  }
  return chain;
}

}  // namespace engine
