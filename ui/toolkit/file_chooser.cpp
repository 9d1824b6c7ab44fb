#include "file_chooser.h"

// Defined here so the interface's vtable lives in one object file.
FileChooser::~FileChooser() = default;
