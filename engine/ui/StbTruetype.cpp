// The one translation unit that compiles stb_truetype. Other engine code (the renderer's glyph
// atlas included) includes <stb_truetype.h> without the implementation macro and links to this.
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb_truetype.h>
