#include "file_chooser.h"
