#pragma once

class ComponentTypes;

/// Adds every component class of the game, so that scenes can name it. The list has one file for each floor.
void addGameTypes(ComponentTypes& types);

void addCoreTypes(ComponentTypes& types);
void addSpriteTypes(ComponentTypes& types);
void addNavigationTypes(ComponentTypes& types);
void addServiceTypes(ComponentTypes& types);
void addBehaviourTypes(ComponentTypes& types);
void addSceneTypes(ComponentTypes& types);
void addMinigameTypes(ComponentTypes& types);
