// knights-solve's table of options: what reading the words keeps, and each
// option's name, value, help, what it goes with, how its value is read and
// what it checks once every word is read. SolveArguments.cpp reads the words
// and writes the usage from it. Plain C++, no Qt.
#pragma once

#include "SolveArguments.h"

#include <algorithm>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace SolveOptionTable {

// What has been read so far: the options, and what is settled only once
// every word is read (squares are checked against the final board).
struct Reading {
    SolveOptions& O;
    std::vector<std::string_view> Given;  // the options named, in order
    std::string_view StartText;
    std::vector<std::string_view> BeginningTexts;
    std::vector<std::string_view> BlockedTexts;
    std::vector<std::string_view> SumJobTexts;
    std::string_view EndText;

    bool Has(std::string_view name) const { return std::find(Given.begin(), Given.end(), name) != Given.end(); }
};

using ReadValue = bool (*)(Reading& r, std::string_view name, std::string_view value, std::string& error);
using CheckOptions = std::string (*)(const Reading& r);

struct Option {
    std::string_view Name;
    std::string_view Value;     // the value's name in the help ("N"); empty: a switch
    std::string_view Synopsis;  // the value in the usage line where it differs ("heuristics|static")
    std::string_view Help;      // its help, one line a '\n' (the first beside the name)
    std::string_view Under;     // shown in the usage line inside this option's brackets
    std::string_view GoesWith;  // refused without this (an option and its value, as the message names it)
    bool (*GoesWithMet)(const SolveOptions& o);
    ReadValue Read;
    CheckOptions Check;  // once every word is read, in the table's order: an error, or empty
};

// Every option, in the usage text's order.
std::span<const Option> Options();

}  // namespace SolveOptionTable
