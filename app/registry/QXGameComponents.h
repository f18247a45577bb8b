#pragma once

// Makes every game component known to templates by its type name
// ("QXUIRoot", "UIButton", ...), and the toolkit's with them, since the game's
// templates name both. The program and every test, tool or benchmark that
// loads a template call it once before the first one; a second call changes
// nothing.
class QXGameComponents {
public:
    static void Register();
};
