#pragma once
// Drawn symbols by class name, read from our own SVG files (assets/symbols/<Class>.svg).
//
// How a file becomes a display tree:
// - The file's user coordinates are the symbol's local coordinates; (0, 0) is its registration
//   point. The root is a MovieClip (or a button, see data-type) whose symbolClass is the class name.
// - A <g> with an id becomes a child with that instance name (so does a <g> with data-symbol or
//   data-type). Its transform and opacity become the child's placement and alpha; display="none"
//   hides it.
// - Everything else inside a named group (paths, shapes, text, unnamed groups) is that group's own
//   drawn content, rasterised by librsvg and drawn beneath its named children. Gradients, filters,
//   clip paths and other definitions anywhere in the file are available to every group.
// - data-symbol="GfxOther" on a group puts a fresh instance of that symbol there.
// - data-type="button": the group's children up, over, down and hit are the four looks (a missing
//   over look is the up look, a missing down look the over look; without hit the up look takes hits).
// - data-type="text": a TextField. Its box is the group's <rect>; the text of its <text> element is
//   the initial text; data-size (pixels), data-color (#rrggbb), data-align (left, center, right,
//   justify), data-bold, data-italic, data-font, data-multiline (also wraps words), data-html,
//   data-input and data-maxchars describe it. Nothing of the group itself is drawn.
// - Timelines: data-frames="N" on a clip; data-labels="start:1 end:30"; on a child,
//   data-span="3-10" (or one frame, "5") shows it only on those frames, and
//   data-tween="1: x=0 alpha=0; 15: x=40 alpha=1" moves it between keyframes (x, y, scaleX,
//   scaleY, rotation in degrees, alpha; values are absolute, linear in between).
//
// Bad input never crashes: a file that does not parse is a logged error and defines nothing; a bad
// attribute is a logged error and takes its default; an unknown class gives none with a logged error.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/display/DisplayObject.h"

namespace platform::symbols {

struct NodeDef;

class SymbolLibrary {
  public:
    SymbolLibrary();
    ~SymbolLibrary();
    SymbolLibrary(const SymbolLibrary&) = delete;
    SymbolLibrary& operator=(const SymbolLibrary&) = delete;

    // The library of the game's own art, loaded from the assets folder on first use.
    static SymbolLibrary& shared();
    static std::string defaultFolder();

    // Loads every *.svg of the folder (in name order); gives the number loaded without error.
    int loadFolder(const std::string& folder);
    // Loads one file as the class named by the file name without ".svg"; false on any error.
    bool loadFile(const std::string& path);
    // Loads SVG text as the class; false on any error (the class is still defined when the XML
    // itself was readable).
    bool loadSvg(const std::string& className, std::string_view svgText, const std::string& sourceName = {});

    bool has(std::string_view className) const;
    std::vector<std::string> names() const;
    // A fresh instance, or none (logged) for an unknown class.
    std::shared_ptr<display::DisplayObject> create(std::string_view className) const;
    template <class T>
    std::shared_ptr<T> createAs(std::string_view className) const {
        return std::dynamic_pointer_cast<T>(create(className));
    }

    // Every error met while loading, in order.
    const std::vector<std::string>& loadErrors() const { return errors_; }

  private:
    std::shared_ptr<display::DisplayObject> instantiate(const NodeDef& def,
                                                        std::vector<std::string>& stack) const;
    std::shared_ptr<display::DisplayObject> createNested(std::string_view className,
                                                         std::vector<std::string>& stack) const;
    void error(const std::string& message);

    std::map<std::string, std::shared_ptr<const NodeDef>, std::less<>> symbols_;
    std::vector<std::string> errors_;
};

}  // namespace platform::symbols
