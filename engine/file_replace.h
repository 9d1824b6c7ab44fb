// SPDX-FileCopyrightText: 2026 The Vexel developers
// SPDX-License-Identifier: MIT

#pragma once

#include "engine/file_calls.h"
#include "engine/file_error.h"

#include <filesystem>
#include <optional>
#include <string_view>

namespace vexel
{

// Puts bytes, prepared whole beforehand, into the file at path, so that a failure
// leaves an existing file exactly as it was: the bytes are written beside the target
// first and renamed over it.
// A symbolic link is followed: the file it names is replaced, or created when it does
// not exist yet, and the link stays. A target that exists must be a regular file this
// process may write (write_protected otherwise, and it is not touched); it keeps its
// permission bits, and its owner and group as far as the process may set them. Where
// the folder lets no new file in or no file be replaced, and for a file with more than
// one hard link, the file itself is written instead: a failure there is
// may_be_incomplete. A new file gets 0666 less the umask.
//
// In a shared folder (sticky and world-writable, as /tmp) a link, to the file or to a
// folder on the way, is followed only when it belongs to the user (the effective
// user) or to the folder's owner, every link of a chain in its own folder; and an
// existing file there that belongs to neither is neither replaced nor written in
// place. Such a save is shared_folder_refused, and writes nothing anywhere.
//
// The path is walked one name at a time and the folder that holds the file stays
// open from then on (save_target.h): every check and every write works relative to
// it, so that nothing swapped in on the path meanwhile can redirect the write.
std::optional<file_error> file_replace(const std::filesystem::path& path, std::string_view bytes);
// The same, with the calls on the file being written made through calls.
std::optional<file_error> file_replace(const std::filesystem::path& path, std::string_view bytes,
                                       file_calls& calls);

} // namespace vexel
