#include "japanese_font.h"
