// knights-solve's own output for some arguments, run in-process: what the
// window's answers are compared with, and what the solver's suites check.
#pragma once

#include "SolveCommand.h"

#include <QString>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

// The exit code and both streams of a run, for the solver's own suites.
struct Outcome {
    int Code;
    std::string Out, Err;
};

inline Outcome RunSolver(std::vector<std::string_view> arguments)
{
    char *outBuffer = nullptr, *errBuffer = nullptr;
    size_t outSize = 0, errSize = 0;
    std::FILE* out = open_memstream(&outBuffer, &outSize);
    std::FILE* err = open_memstream(&errBuffer, &errSize);
    const int code = SolveMain(arguments, out, err);
    std::fclose(out);
    std::fclose(err);
    Outcome outcome{code, std::string(outBuffer, outSize), std::string(errBuffer, errSize)};
    std::free(outBuffer);
    std::free(errBuffer);
    return outcome;
}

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
