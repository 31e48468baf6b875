#!/usr/bin/env bash
# Fails when a file under src/ includes a header of a higher layer or of a
# peer. The build enforces the same rule (each layer's library sees only the
# layers below it); this says it in one readable place and checks it without
# a build.
#
#   platform <- store, generators <- stage, rewards <- learning, quiz, menus <- app
set -euo pipefail
cd "$(dirname "$0")/../src"

# What each layer may include besides itself.
declare -A allowed=(
    [platform]=""
    [store]="platform"
    [generators]="platform"
    [rewards]="platform store"
    [stage]="platform store generators"
    [quiz]="platform store generators rewards stage"
    [learning]="platform store generators stage"
    [menus]="platform store generators rewards stage learning"
    [app]="platform store generators rewards stage learning quiz menus"
)

status=0
for layer in "${!allowed[@]}"; do
    [[ -d $layer ]] || continue
    while IFS=: read -r file line include; do
        target=${include#*\"}
        target=${target%%/*}
        [[ $target == "$layer" ]] && continue
        [[ " ${allowed[$layer]} " == *" $target "* ]] && continue
        echo "src/$file:$line: layer '$layer' includes '$target' ($include)"
        status=1
    done < <(grep -rnE '^#include "[a-z_]+/' "$layer" --include='*.h' --include='*.cpp' || true)
done
if ((status == 0)); then echo "Layers are clean."; fi
exit $status
