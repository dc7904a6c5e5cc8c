// One frame's update over a scene of 1000 nodes, each running actions (a pulsing scale, a turn,
// a move along a sequence) and a few with timers: what the game's busiest board frame costs.

#include <benchmark/benchmark.h>

#include "engine/core/actions.h"
#include "engine/core/director.h"
#include "engine/core/node.h"
#include "engine/core/scene.h"

namespace {

void buildScene(sf::Scene* scene, int count) {
    for (int i = 0; i < count; ++i) {
        sf::Node* node = sf::Node::create();
        node->setPosition(static_cast<float>(i % 9) * 50.0f, static_cast<float>(i / 9 % 9) * 50.0f);
        node->setContentSize(sf::Size(48, 48));
        scene->addChild(node, i % 3);
        node->runAction(sf::RepeatForever::create(
            sf::Sequence::create(sf::ScaleTo::create(0.5f, 1.2f), sf::ScaleTo::create(0.5f, 1.0f))));
        node->runAction(sf::RepeatForever::create(sf::RotateBy::create(2.0f, 360.0f)));
        node->runAction(sf::RepeatForever::create(sf::Sequence::create(
            sf::EaseBackOut::create(sf::MoveBy::create(0.3f, sf::Vec2(0, 10))), sf::DelayTime::create(0.2f),
            sf::MoveBy::create(0.3f, sf::Vec2(0, -10)), sf::CallFunc::create([] {}))));
        if (i % 10 == 0) node->schedule([](float) {}, 0.05f, "tick");
    }
}

void BM_FrameUpdate1000Nodes(benchmark::State& state) {
    sf::Director* director = sf::Director::getInstance();
    director->reset();
    sf::Scene* scene = sf::Scene::create();
    director->runWithScene(scene);
    buildScene(scene, static_cast<int>(state.range(0)));
    director->stepFrame(1.0f / 60.0f);
    for (auto _ : state) {
        director->stepFrame(1.0f / 60.0f);
    }
    state.counters["actions"] = static_cast<double>(director->getActionManager()->getRunningActionCount());
    director->reset();
}

BENCHMARK(BM_FrameUpdate1000Nodes)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
