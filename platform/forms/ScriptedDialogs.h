#pragma once
// A dialog service for tests: it records every box and file dialog and answers them from a
// script, so that no test waits for a person.
#include "Dialogs.h"

#include <deque>
#include <functional>
#include <optional>
#include <vector>

class TScriptedDialogService : public IDialogService {
public:
    struct TRecordedBox {
        TDialogKind Kind;
        String Text;
        String Caption;
        TMsgDlgType Icon;
        TMsgDlgButtons Buttons;
        int HelpContext;
    };

    TModalResult ShowMessageBox(const TMessageRequest& request) override;
    bool ExecuteOpenDialog(TFileDialogRequest& request) override;

    // Answers for the next boxes, in order. Without one, a box is answered with its OK, Yes or
    // first button.
    std::deque<TModalResult> Answers;
    // When set, decides every answer (runs while the box would be showing).
    std::function<TModalResult(const TMessageRequest&)> OnBox;
    // File names the next file dialogs choose, in order; std::nullopt cancels. Without one, the
    // dialog is cancelled.
    std::deque<std::optional<String>> FileAnswers;

    std::vector<TRecordedBox> Boxes;
    std::vector<TFileDialogRequest> FileDialogs;
};

// Installs a scripted service for its scope and puts the previous service back afterwards.
class TScopedDialogService {
public:
    TScopedDialogService();
    ~TScopedDialogService();
    TScopedDialogService(const TScopedDialogService&) = delete;
    TScopedDialogService& operator=(const TScopedDialogService&) = delete;

    TScriptedDialogService& Service() { return *FService; }
    TScriptedDialogService* operator->() { return FService; }

private:
    TScriptedDialogService* FService;
    std::unique_ptr<IDialogService> FPrevious;
};
