// knights-solve's own output for some arguments, run in-process: what the
// window's answers are compared with.
#pragma once

#include "SolveCommand.h"

#include <QString>

#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <vector>

inline QString SolverOutput(std::vector<std::string_view> arguments)
{
    char* buffer = nullptr;
    size_t size = 0;
    std::FILE* out = open_memstream(&buffer, &size);
    std::FILE* err = std::fopen("/dev/null", "w");
    SolveMain(arguments, out, err);
    std::fclose(out);
    std::fclose(err);
    const QString text = QString::fromUtf8(buffer, qsizetype(size));
    std::free(buffer);
    return text;
}
