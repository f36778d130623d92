#pragma once
// The program's name, as window captions and printed attributions show it.
inline const char* const ProgramTitle = "Orrindel";
