// The symbol library's reading of our own SVG art format: any text as a symbol's file. Reading
// never crashes, and a symbol it defines can be made into a display object.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzGame.h"
#include "platform/symbols/SymbolLibrary.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    platform::services::TraceCapture quiet{platform::services::TraceCapture::Stacks::Left};
    platform::symbols::SymbolLibrary library;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    library.loadSvg("GfxFuzzed", text, "fuzzed.svg");
    for (const auto& name : library.names()) (void)library.create(name);
    return 0;
}
