#pragma once

// Large images are drawn as tiles of textures; no tile edge is longer than
// kTextureSizeLimit pixels. Kit start sets it from OPENGLTEXTURESIZEMAX.
class CTqGLTiledTexture
{
public:
    static constexpr int kDefaultTextureSizeLimit = 4096;
    static int kTextureSizeLimit;
};
