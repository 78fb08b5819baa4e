#!/usr/bin/env bash
# Loads bash-completion and versifex-find's completion into a fresh bash and checks what it
# offers for each command line of the table below, as the completion would on Tab.
#   packaging/check-completion.sh BASH_COMPLETION COMPLETION_FILE
# BASH_COMPLETION is bash-completion's main script (/usr/share/bash-completion/bash_completion).
set -euo pipefail
bash_completion=$1
completion=$(cd "$(dirname "$2")" && pwd)/$(basename "$2")
# The completion is run from a folder with a known file, for the file names after --list.
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
touch "$folder/poems.txt"
cd "$folder"
export LC_ALL=C.UTF-8

# Prints the words offered for LINE (the cursor at its end), one per line, sorted.
# The line is split as bash splits it: at spaces, with "=" a word of its own.
offered() {
    bash --norc --noprofile -c '
        source "$1"
        source "$2"
        COMP_LINE=$3
        COMP_POINT=${#3}
        read -ra COMP_WORDS <<<"${3//=/ = }"
        [[ $3 == *" " ]] && COMP_WORDS+=("")
        COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
        # The function the completion registered for the program.
        [[ $(complete -p versifex-find) =~ -F\ ([^ ]+) ]] || exit 1
        "${BASH_REMATCH[1]}" versifex-find "${COMP_WORDS[COMP_CWORD]}" \
            "${COMP_WORDS[COMP_CWORD - 1]}"
        printf "%s\n" "${COMPREPLY[@]}"
    ' bash "$bash_completion" "$completion" "$1" | sed '/^$/d' | sort
}

all_languages='English Español Italiano Deutsch en es it de'
cases=(
    # line | words offered
    'versifex-find -|-c --count -i --ignore-case --ignore-accents --list -h --help -v --version'
    'versifex-find --ig|--ignore-case --ignore-accents'
    'versifex-find -i --ignore-accents Haus 4 |'"$all_languages"
    'versifex-find night 4 E|English Español'
    'versifex-find -c night --count 4 |'"$all_languages"
    'versifex-find -- -ung 3 d|de'
    'versifex-find --list poems.txt night 4 |'
    'versifex-find --list p|poems.txt'
    'versifex-find --list=p|poems.txt'
)
failed=0
for case in "${cases[@]}"; do
    line=${case%%|*}
    expected=$(tr ' ' '\n' <<<"${case#*|}" | sed '/^$/d' | sort)
    actual=$(offered "$line")
    if [[ "$actual" != "$expected" ]]; then
        echo "\"$line\": offered [${actual//$'\n'/ }], expected [${expected//$'\n'/ }]" >&2
        failed=1
    fi
done
exit "$failed"
