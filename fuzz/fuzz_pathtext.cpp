// Outline path text from outside: every reader must either return or throw a
// standard exception, never read past the data or crash.
#include "cnctool.h"
#include "plttools.h"
#include "polylinereader.h"
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    // The remainder picks the reader and single bits of the same byte set its options. For
    // example, 0x1A is 26: remainder 1 takes getPLTString with marks, device type 13 % 5 = 3, tool
    // type 0 and the last flag on.
    const uint8_t selector = data[0];
    std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    // Only the exception types listed below count as a refusal; another one, such as
    // std::bad_alloc, escapes and ends the process.
    try {
        switch (selector % 5) {
        case 0:
        case 1: {
            std::vector<CNCPoint> marks;
            if (selector & 0x10)
                marks = {{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}};
            CNCTool::getPLTString(text, static_cast<CNCDeviceType>((selector >> 1) % 5),
                                  static_cast<CNCToolType>(selector & 0x20 ? 3 : 0), 20, 1 + (selector >> 6),
                                  selector & 0x40, 0.6f, 0.6f, marks, marks, selector & 0x08);
            break;
        }
        case 2:
            PLTTools::getPath(text, selector & 0x08);
            break;
        case 3:
            CNCTool::pathOffset({text}, (selector & 0x08) ? 2.835f : -1.0f, selector & 0x10, false);
            break;
        case 4:
            // The factor runs from 0 to 9. If this call throws, pathTextToPolyline() is not
            // reached for that input.
            CNCTool::distortionPath({text, text}, 50.0f, (selector >> 3) % 10);
            cnc::pathTextToPolyline(text, selector & 0x80);
            break;
        }
    } catch (const std::invalid_argument&) {
    } catch (const std::out_of_range&) {
    } catch (const std::length_error&) {
    } catch (const std::runtime_error&) {
    }
    return 0;
}
