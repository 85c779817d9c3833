#pragma once
// Every creator and form builder of the dialog factory as registered at one moment. The program
// fills the factory once, as it loads and starts; a test that replaces some of them puts the
// contents back afterwards, so that the next test meets the factory the program filled.

#include "Tavo/framework/dialog/DialogFactory.h"

#include <map>
#include <string>

struct DialogFactoryContents {
    std::map<std::string, DialogCreator> creators;
    std::map<std::string, DesignFormBuilder> formBuilders;
};

[[nodiscard]] DialogFactoryContents DialogFactoryNow();
// Makes the factory hold exactly the contents again.
void PutBackDialogFactory(const DialogFactoryContents& contents);
