# SPDX-FileCopyrightText: 2026 The Vexel developers
# SPDX-License-Identifier: MIT

# Window managers for the tests that check where the program's windows open.
# Sourced:
#   source scripts/lib/window_managers.sh
#   jwm_config FILE        writes the configuration to start JWM with: jwm -f FILE
#
# JWM with nothing else: without its tray and menus the work area is the whole
# screen, so a window that leaves it is the program's doing. Alt+F4 closes the
# active window, as the tests close each window they opened; windows take the
# keyboard on a click.
jwm_config() { # jwm_config FILE
  cat >"$1" <<'JWMRC'
<?xml version="1.0"?>
<JWM>
  <WindowStyle><Font>Sans-9</Font></WindowStyle>
  <FocusModel>click</FocusModel>
  <Key mask="A" key="F4">close</Key>
</JWM>
JWMRC
}
