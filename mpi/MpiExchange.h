// The frontier's exchange over MPI: each process of an mpirun (or srun) is
// one rank of MPI_COMM_WORLD, owns the layers' shards of its rank, and trades
// successors with the others by pairwise sends, once a round of shards.
// Only the counter's own thread speaks MPI (MPI_THREAD_FUNNELED suffices).
#pragma once

#include "Exchange.h"

#include <mpi.h>

class MpiExchange final : public Counting::Exchange {
public:
    explicit MpiExchange(MPI_Comm world);
    int Rank() const override { return FRank; }
    int Ranks() const override { return FRanks; }
    void Trade(const std::vector<std::vector<unsigned char>>& out, std::vector<unsigned char>& in) override;
    std::vector<TourCount> Gather(TourCount value) override;

private:
    MPI_Comm FWorld;
    int FRank = 0, FRanks = 1;
};
