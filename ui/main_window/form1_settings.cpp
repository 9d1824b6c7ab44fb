// Form1's side of the settings dialog: filling it from the dice state and taking
// its values back on apply.
#include "form1.h"

void Form1::mnuparameter_Click() { parameter_show(); }

void Form1::parameter_show() {}

void Form1::parameter_set() {}
