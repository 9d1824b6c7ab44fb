#include "parameter_file.h"

namespace vexel {

std::optional<file_error> parameter_save(const std::filesystem::path&, const dice_state&, int)
{
    return file_error{file_problem::cannot_write, 0, 0, "not implemented yet"};
}

std::optional<file_error> parameter_load(const std::filesystem::path&, dice_state&, int&)
{
    return file_error{file_problem::cannot_open, 0, 0, "not implemented yet"};
}

} // namespace vexel
