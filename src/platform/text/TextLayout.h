#pragma once
// Pango layout of a text field's lines: measurement, drawing into a Cairo context, the link under a
// point and caret positions. Lines with the same alignment share one Pango layout; the layouts are
// built when the lines change and only re-wrapped when the box changes.
#include <optional>
#include <string>
#include <vector>

#include "platform/text/Html.h"

typedef struct _cairo cairo_t;
typedef struct _PangoLayout PangoLayout;

namespace platform::text {

struct TextRect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
};

// Lets go of the fonts the art's own text resolved at scales drawn before. The art's text is set
// by librsvg through the shared font map at the scale it is drawn at, and that map keeps what it
// found for every scale; a window dragged through many sizes would make it grow without end.
void dropScaledFonts();

class TextLayout {
  public:
    // Space between the field's box and its text on every side.
    static constexpr double kGutter = 2;

    TextLayout();
    ~TextLayout();
    TextLayout(const TextLayout&) = delete;
    TextLayout& operator=(const TextLayout&) = delete;

    // `base` gives the size and face of empty lines.
    void setLines(std::vector<MarkupLine> lines, const TextFormat& base);
    // The box the text lives in; with word wrap the lines break at its inner width.
    void setBox(double width, double height, bool wordWrap);

    const std::vector<MarkupLine>& lines() const { return lines_; }
    // The shown characters, lines joined by "\n".
    std::string plainText() const;

    double textWidth() const;
    double textHeight() const;
    int numLines() const;

    // Draws the text in box coordinates, clipped to the box.
    void draw(cairo_t* cr) const;

    // The event text of the link drawn under (x, y) in box coordinates, if any.
    std::optional<std::string> linkAt(double x, double y) const;
    // The byte offset in plainText() nearest to (x, y).
    std::size_t indexAt(double x, double y) const;
    // The caret before byte `offset` of plainText(), in box coordinates.
    TextRect caretRect(std::size_t offset) const;

  private:
    struct Block {
        PangoLayout* layout = nullptr;
        TextAlign align = TextAlign::Left;
        std::size_t start = 0;  // byte offset of the block in plainText()
        std::size_t length = 0;
        std::vector<TextLink> links;  // in block bytes
        double x = 0, y = 0;          // where the block is drawn, box coordinates
    };
    void place();
    void clear();

    std::vector<MarkupLine> lines_;
    std::vector<Block> blocks_;
    double width_ = 100, height_ = 100;
    bool wordWrap_ = false;
};

}  // namespace platform::text
