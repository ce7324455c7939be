#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

namespace detail {
struct OpenFace;
struct OpenFont;
}  // namespace detail

// The fonts of every locale, found at run time under the configured folders
// (assets/fonts/fonts.json). Each locale has a chain of faces: its own first, the others to
// fill in glyphs it lacks. Each face of a font file is opened once, on first use, and set to
// the size a chain asks for: a CJK face costs megabytes open, so a face per size and weight
// would soon cost more than the rest of the game.
class FontLibrary {
 public:
  static constexpr std::string_view kConfigPath = "assets/fonts/fonts.json";

  // Reads the configuration and finds every face of every locale; null with `error` naming
  // the locale and the missing file (or the configuration's file, JSON path and rule).
  // `searchPaths`, when given, replaces the configuration's folders.
  static std::unique_ptr<FontLibrary> Load(const std::string& configPath, std::string& error,
                                           const std::vector<std::string>* searchPaths = nullptr);
  static std::unique_ptr<FontLibrary> Parse(std::string_view json, std::string_view fileName,
                                            std::string& error,
                                            const std::vector<std::string>* searchPaths = nullptr);
  FontLibrary(const FontLibrary&) = delete;
  FontLibrary& operator=(const FontLibrary&) = delete;
  ~FontLibrary();

  bool HasLocale(std::string_view locale) const { return chains_.contains(locale); }
  const std::string& defaultLocale() const { return defaultLocale_; }
  // Face names of a locale's chain, its own face first; the default locale's for an unknown one.
  const std::vector<std::string>& FaceNames(std::string_view locale) const;
  // The path a face was found at.
  const std::string& FacePath(std::string_view face, bool bold) const;

  // Engine-internal: the locale's chain set to a size (pixels), in chain order. An unknown
  // locale uses the default locale's chain and is logged once. The fonts are shared: they stay
  // at this size and weight only until the next call.
  std::vector<detail::OpenFont*> Chain(std::string_view locale, bool bold, int size);
  // How many font faces are open (one per face of a file in use), for memory checks.
  std::size_t openFaceCount() const { return files_.size(); }

 private:
  struct FaceFile {
    std::string path;
    long index = 0;
  };
  struct Face {
    FaceFile regular;
    FaceFile bold;
  };
  FontLibrary();

  std::map<std::string, Face, std::less<>> faces_;
  std::map<std::string, std::vector<std::string>, std::less<>> chains_;
  std::string defaultLocale_;
  // Open faces by file and face index; the views a chain hands out by face name and weight.
  std::map<std::pair<std::string, long>, std::unique_ptr<detail::OpenFace>> files_;
  std::map<std::pair<std::string, bool>, std::unique_ptr<detail::OpenFont>, std::less<>> open_;
  std::vector<std::string> reportedLocales_;
};

}  // namespace engine
