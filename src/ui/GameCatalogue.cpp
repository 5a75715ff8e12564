#include "ui/GameCatalogue.h"

#include "ui/framework/LoadingScreen.h"

namespace ui
{

Catalogue GameCatalogue()
{
    Catalogue catalogue;
    catalogue.AddScreen<LoadingScreen>();
    return catalogue;
}

}
