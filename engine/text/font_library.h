#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace engine {

namespace detail {
struct OpenFont;
}

// The fonts of every locale, found at run time under the configured folders
// (assets/fonts/fonts.json). Each locale has a chain of faces: its own first, the others to
// fill in glyphs it lacks. Fonts are opened per pixel size on first use and kept.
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

  // Engine-internal: the locale's chain opened at a size (pixels), in chain order. An unknown
  // locale uses the default locale's chain and is logged once.
  std::vector<detail::OpenFont*> Chain(std::string_view locale, bool bold, int size);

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
  std::map<std::tuple<std::string, bool, int>, std::unique_ptr<detail::OpenFont>> open_;
  std::vector<std::string> reportedLocales_;
};

}  // namespace engine
