#pragma once
#include <any>
#include <functional>
#include <string>

namespace game {

// One dialog of the update form, made fresh by its caller. Mode picks the buttons: 1 both, 2 OK
// only, 3 cancel only, any other value none.
struct UpdateResourceDialogParams {
    int Mode = 0;
    std::string Title;
    std::string Message;
    std::string OKText;
    std::function<void()> OKAction;
    std::string CancelText;
    std::function<void()> CancelAction;
    std::any UserData;  // not read by the form
};

}  // namespace game
