#pragma once

#include "platform/core/Log.h"
#include "platform/core/Routine.h"

inline namespace foundation
{

/// Where an unexpected failure is shown to the player. The interface implements it.
class ErrorDialog
{
public:
    virtual ~ErrorDialog() = default;

    /// False while there are no screens, or while some are loading or unloading.
    virtual bool CanShow() const = 0;
    virtual void Show(const std::string& header, const std::string& errorText) = 0;
};

/// Brings every failure that is logged on the main thread, and not marked as handled, to the error dialog: at once if
/// the dialog can be shown, and otherwise as soon as it can. There is no other global handler.
class ErrorTrap
{
public:
    /// The dialog must outlive the trap.
    explicit ErrorTrap(ErrorDialog& dialog);

private:
    void UnhandledExceptionTrapper(const LogEntry& entry);
    Routine OnError(LogEntry entry);
    void TriggerError(const LogEntry& entry);

    ErrorDialog& mDialog;
    RoutineOwner mWaitingErrors;
    Connection mLogConnection;
};

}
