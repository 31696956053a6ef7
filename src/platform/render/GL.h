#pragma once
// The one place that decides where GL entry points come from. Desktop Linux: libGL exports
// the 3.3 core functions directly. A GLES 3.0 build swaps this header for <GLES3/gl3.h>.
#define GL_GLEXT_PROTOTYPES 1
#include <GL/gl.h>
#include <GL/glext.h>
