/*
 * Stands in for real dialogs: requests are recorded and answered from queues filled beforehand.
 * TScopedDialogService installs such a service for one scope and restores the previous one at its
 * end.
 */
#include "ScriptedDialogs.h"

namespace {

TModalResult DefaultAnswer(TMsgDlgButtons buttons)
{
    // Agreement wins where offered: Yes, No and Cancel give mrYes. Otherwise the table's order
    // decides, and an empty set gives mrOk.
    if (buttons.Contains(mbOK)) return mrOk;
    if (buttons.Contains(mbYes)) return mrYes;
    const std::pair<TMsgDlgBtn, TModalResult> order[] = {
        {mbNo, mrNo},   {mbCancel, mrCancel},   {mbAbort, mrAbort},       {mbRetry, mrRetry}, {mbIgnore, mrIgnore},
        {mbAll, mrAll}, {mbNoToAll, mrNoToAll}, {mbYesToAll, mrYesToAll}, {mbClose, mrClose}};
    for (auto [button, result] : order)
        if (buttons.Contains(button)) return result;
    return mrOk;
}

}  // namespace

TModalResult TScriptedDialogService::ShowMessageBox(const TMessageRequest& request)
{
    Boxes.push_back({request.Kind, request.Text, request.Caption, request.Icon, request.Buttons, request.HelpContext});
    // The callback takes precedence and leaves the queued answers unused.
    if (OnBox) return OnBox(request);
    if (!Answers.empty()) {
        TModalResult answer = Answers.front();
        Answers.pop_front();
        return answer;
    }
    return DefaultAnswer(request.Buttons);
}

bool TScriptedDialogService::ExecuteOpenDialog(TFileDialogRequest& request)
{
    FileDialogs.push_back(request);
    if (FileAnswers.empty()) return false;
    std::optional<String> answer = FileAnswers.front();
    FileAnswers.pop_front();
    // An empty optional plays a cancelled dialog and leaves the file name unchanged.
    if (!answer) return false;
    request.FileName = *answer;
    return true;
}

TScopedDialogService::TScopedDialogService()
{
    auto service = std::make_unique<TScriptedDialogService>();
    // Taken before the move, which empties the local pointer.
    FService = service.get();
    FPrevious = ReplaceDialogService(std::move(service));
}

TScopedDialogService::~TScopedDialogService() { ReplaceDialogService(std::move(FPrevious)); }
