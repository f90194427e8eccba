#include "app/Wiring.h"

void wireFolders() {}
