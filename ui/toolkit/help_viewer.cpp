#include "help_viewer.h"
