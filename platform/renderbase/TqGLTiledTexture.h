#pragma once

#include <kit/TqExport.h>

// Large images are drawn as tiles of textures; no tile edge is longer than
// kTextureSizeLimit pixels. Kit start sets it from OPENGLTEXTURESIZEMAX.
class TQ_EXPORT CTqGLTiledTexture
{
public:
    static constexpr int kDefaultTextureSizeLimit = 4096;
    static int kTextureSizeLimit;
};
