# SPDX-FileCopyrightText: 2026 The Vexel developers
# SPDX-License-Identifier: MIT

# How the install checks begin, once they have named their build folder `build`.
# Sourced:
#   source "$(dirname "$0")/setup.sh"
# Brings the named checks of scripts/lib/checks.sh and the manual-page readers of
# scripts/lib/manual.sh, and makes $work, a scratch folder inside the build folder,
# which goes when the script ends: the install tests leave nothing outside the build.

lib=$(dirname "${BASH_SOURCE[0]}")/../../scripts/lib
source "$lib/processes.sh"
source "$lib/checks.sh"
source "$lib/manual.sh"
cleanup_on_exit --work-in "$build"
