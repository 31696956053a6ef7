/*
 * Compares the wanted graph with the agent's current one at start, on each update and on
 * `SetGraph`, and switches only on a difference.
 */
#include "bots/LocalSpaceAIpart.h"

#include "platform/core/GameObject.h"
#include "platform/nav/NavAgent.h"
#include "platform/nav/NavLocalGraph.h"

namespace wr {

void LocalSpaceAIpart::Awake() {
  if (!ai) ai = GetComponent<NavAgent>();
}

void LocalSpaceAIpart::SetGraph(NavLocalGraph* onto) {
  graph = onto;
  Refresh();
}

void LocalSpaceAIpart::Refresh() {
  NavAgent* agent = ai.get();
  if (!agent) return;
  NavLocalGraph* onto = graph.get();
  // Skipping an unchanged graph avoids attaching again every frame.
  if (onto && agent->graph() != onto)
    agent->AttachToGraph(onto);
  else if (!onto && agent->graph())
    agent->DetachFromGraph();
}

}  // namespace wr
