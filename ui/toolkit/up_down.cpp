#include "up_down.h"
