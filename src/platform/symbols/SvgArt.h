#pragma once
// One group's drawn content as a standalone SVG document, drawn by librsvg in the symbol's local
// coordinates.
#include <memory>
#include <string>

#include "platform/display/Art.h"

typedef struct _RsvgHandle RsvgHandle;

namespace platform::symbols {

class SvgArt : public display::Art {
  public:
    // The document must map user coordinates one to one (see kCanvas); none and an error text when
    // librsvg cannot read it. Content that draws nothing also gives none, without an error.
    static std::shared_ptr<SvgArt> fromDocument(const std::string& svg, std::string* error);
    ~SvgArt() override;

    display::Rect bounds() const override { return bounds_; }
    void draw(cairo_t* cr) const override;

    // Half the side of the canvas every fragment is laid on, centred on the origin.
    static constexpr double kCanvas = 8192;

  private:
    SvgArt() = default;
    RsvgHandle* handle_ = nullptr;
    display::Rect bounds_;
};

}  // namespace platform::symbols
