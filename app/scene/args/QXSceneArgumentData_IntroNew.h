#pragma once

#include "app/scene/args/QXSceneArgumentData.h"

// The intro only asks whether one was given.
class QXSceneArgumentData_IntroNew : public QXSceneFramework::QXSceneArgumentData {};
