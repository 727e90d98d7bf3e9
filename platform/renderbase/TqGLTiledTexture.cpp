#include "TqGLTiledTexture.h"

int CTqGLTiledTexture::kTextureSizeLimit = CTqGLTiledTexture::kDefaultTextureSizeLimit;
