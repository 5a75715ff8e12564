/*
 * Listens to the main thread's log and hands unmarked failures to the dialog; one that cannot be
 * shown yet waits in a routine that asks again each frame.
 */
#include "foundation/util/ErrorTrap.h"

#include "foundation/util/Debug.h"

inline namespace foundation
{
namespace
{

bool IsMarkedAsHandled(std::string_view text)
{
    return text.find(DebugUtility::kHandledMark) != text.npos;
}

}

ErrorTrap::ErrorTrap(ErrorDialog& dialog)
    : mDialog(dialog),
      mLogConnection(Logger::OnMainThreadEntry().Connect([this](auto& entry) { UnhandledExceptionTrapper(entry); }))
{}

void ErrorTrap::UnhandledExceptionTrapper(const LogEntry& entry)
{
    if (!entry.IsFailure() || IsMarkedAsHandled(entry.condition) || IsMarkedAsHandled(entry.stackTrace))
        return;
    if (mDialog.CanShow())
        TriggerError(entry);
    else
        mWaitingErrors.Start(OnError(entry));
}

// Takes the entry by value, because the routine goes on after the log callback has returned, when
// a reference could dangle.
Routine ErrorTrap::OnError(LogEntry entry)
{
    while (!mDialog.CanShow())
        co_await NextFrame();
    TriggerError(entry);
}

void ErrorTrap::TriggerError(const LogEntry& entry)
{
    mDialog.Show(entry.condition, entry.stackTrace);
}

}
