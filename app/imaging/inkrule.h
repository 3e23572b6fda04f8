#pragma once

// What binarising takes for a pixel's darkness: its grey alone, or its grey
// less half its chroma (strongest less weakest channel), so that a light
// strong colour (orange, yellow) is ink while a light grey stays paper.
enum class InkRule { Grey, GreyAndColour };
