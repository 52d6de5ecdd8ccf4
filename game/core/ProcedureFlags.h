#pragma once
// What procedures hand each other beyond their own fields: flags in the data-node tree, and the
// names of the values set on the procedure machine.
#include <string_view>

namespace game {

class ProcedureFlags {
public:
    ProcedureFlags() = delete;

    // A battle was started from the menu (also set before the first menu entry): the menu's next
    // entry does the full set-up.
    static constexpr std::string_view MENU_REINIT_FLAG = "Procedure.MenuReinitFlag";
    // The player cancelled an on-demand gun update.
    static constexpr std::string_view GUN_RES_CANCELLED_FLAG = "Procedure.GunResCancelled";

    // Named value on the procedure machine: the scene the loading procedure loads.
    static constexpr std::string_view SCENE_ID = "SceneId";

    // A flag of the data-node tree; false when the node or the tree is missing.
    static bool Get(std::string_view path);
    static void Set(std::string_view path, bool value);
};

}  // namespace game
