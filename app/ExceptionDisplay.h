// The application-wide display of an exception that reached a handler: the
// user sees its message and the program goes on.
#pragma once

#include <exception>

void ShowException(const char* message);

// Runs a handler's body and shows any exception it lets out.
template <class Body>
void Guarded(Body&& body)
{
    try {
        body();
    } catch (const std::exception& error) {
        ShowException(error.what());
    } catch (...) {
        ShowException("");
    }
}
