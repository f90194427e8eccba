#pragma once

/// Sets every callback through which a lower folder reaches a higher one. Tests call it too.
void wireFolders();
